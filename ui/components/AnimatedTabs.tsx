import { LayoutGroup, m } from "motion/react";
import { useId, useState } from "react";
import { cn } from "../lib";
import type { TabItem } from "../model";
import { tabHighlightSpring } from "../theme";

export type AnimatedTabsProps = {
  tabs: TabItem[];
  /** When given, the owner decides the active tab and hears of clicks through `setActiveTab`. */
  activeTab?: string;
  setActiveTab?: (value: string) => void;
  containerClassName?: string;
  tabClassName?: string;
  activeTabClassName?: string;
};

export function AnimatedTabs({
  tabs,
  activeTab,
  setActiveTab,
  containerClassName,
  tabClassName,
  activeTabClassName,
}: AnimatedTabsProps) {
  const [ownSelection, setOwnSelection] = useState(() => tabs[0]?.value ?? "");
  const active = activeTab ?? ownSelection;
  // Each tab strip gets its own layout group so two strips on one screen never trade highlights.
  const group = useId();

  const select = (value: string) => {
    if (value === active) return;
    if (activeTab === undefined) setOwnSelection(value);
    setActiveTab?.(value);
  };

  return (
    <LayoutGroup id={group}>
      <div className={cn("w-full max-w-full", containerClassName)}>
        {/* The strip scrolls, which clips: 4 px of room (taken back by the margin) keeps focus rings whole. */}
        <div
          role="tablist"
          className="no-visible-scrollbar relative -m-1 flex flex-row items-center justify-start gap-1 overflow-x-auto p-1"
        >
          {tabs.map((tab) => {
            const isActive = tab.value === active;
            return (
              <button
                key={tab.value}
                type="button"
                role="tab"
                aria-selected={isActive}
                onClick={() => select(tab.value)}
                className={cn(
                  "relative rounded-full px-4 py-2 text-sm font-medium whitespace-nowrap transition-colors",
                  "outline-none focus-visible:ring-2 focus-visible:ring-zv-yellow focus-visible:ring-offset-2 focus-visible:ring-offset-dark-primary",
                  isActive ? "text-black" : "text-zinc-400 hover:text-zinc-200",
                  tabClassName,
                )}
              >
                {isActive && (
                  <m.span
                    layoutId="activeTab"
                    data-slot="tab-highlight"
                    transition={tabHighlightSpring}
                    className={cn("absolute inset-0 rounded-full bg-zv-yellow", activeTabClassName)}
                  />
                )}
                <span className="relative">{tab.title}</span>
              </button>
            );
          })}
        </div>
      </div>
    </LayoutGroup>
  );
}
