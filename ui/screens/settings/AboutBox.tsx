import { Logo } from "../../components";

export function AboutBox() {
  return (
    <div>
      <div className="flex items-center gap-4">
        <Logo side={64} className="size-16 rounded-lg" />
        <div>
          <p className="text-lg font-bold text-text-primary">
            <span className="text-zv-yellow">Z</span>elva<span className="text-zv-yellow">S</span>tack
          </p>
          <p className="text-sm text-text-muted">Part of the Orvanta by Tolvane</p>
          <p className="mt-1 text-sm text-text-muted">Version {__APP_VERSION__}</p>
        </div>
      </div>
      <p className="mt-4 border-t border-border pt-4 text-sm text-text-secondary">
        ZelvaStack helps you build and manage outbound pallets for wholesale sales. Track inventory, manage
        customers, and analyze your sales performance.
      </p>
    </div>
  );
}
