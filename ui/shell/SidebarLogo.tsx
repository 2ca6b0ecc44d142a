import { motion } from "motion/react";
import { Link } from "react-router";
import { useLabelVisibility } from "./labelVisibility";

export function SidebarLogo() {
  const label = useLabelVisibility("inline");
  return (
    <Link to="/" className="relative z-20 flex items-center gap-2 py-1 text-sm font-bold text-text-primary">
      <img src="/logo-z.jpg" alt="ZelvaStack Logo" className="size-8 shrink-0 rounded-md object-cover" />
      <motion.span {...label} className="whitespace-pre text-text-primary">
        <span className="text-zv-yellow">Z</span>elva<span className="text-zv-yellow">S</span>tack
      </motion.span>
    </Link>
  );
}
