import { useMemo, useRef, useState, type MouseEvent, type ReactNode } from "react";
import { cn } from "../lib";
import { MouseEnterProvider, type MouseEnterState } from "./mouseEnterContext";

export type TiltCardProps = {
  children?: ReactNode;
  /** Merged over the tilting element. */
  className?: string;
  /** Merged over the outer container that holds the perspective. */
  containerClassName?: string;
};

const REST = "rotateY(0deg) rotateX(0deg)";

/**
 * Tilts towards the pointer: the side nearer the pointer moves away, 1 degree per 25 px from the
 * centre. The transform is written straight to the element so pointer moves never re-render the
 * content; only entering and leaving do, for the layers that follow the hovered state.
 */
export function TiltCard({ children, className, containerClassName }: TiltCardProps) {
  const tilting = useRef<HTMLDivElement>(null);
  const [hovered, setHovered] = useState(false);
  const shared = useMemo<MouseEnterState>(() => [hovered, setHovered], [hovered]);

  const tilt = (event: MouseEvent<HTMLDivElement>) => {
    const element = tilting.current;
    if (!element) return;
    const { left, top, width, height } = element.getBoundingClientRect();
    const x = (event.clientX - left - width / 2) / 25;
    const y = (event.clientY - top - height / 2) / 25;
    element.style.transform = `rotateY(${x}deg) rotateX(${-y}deg)`;
  };
  const leave = () => {
    setHovered(false);
    if (tilting.current) tilting.current.style.transform = REST;
  };

  return (
    <MouseEnterProvider value={shared}>
      <div
        className={cn("flex items-center justify-center py-4", containerClassName)}
        style={{ perspective: "1000px" }}
      >
        <div
          ref={tilting}
          data-slot="tilt-card"
          className={cn(
            "relative flex items-center justify-center transition-all duration-200 ease-linear transform-3d",
            className,
          )}
          onMouseEnter={() => setHovered(true)}
          onMouseMove={tilt}
          onMouseLeave={leave}
        >
          {children}
        </div>
      </div>
    </MouseEnterProvider>
  );
}
