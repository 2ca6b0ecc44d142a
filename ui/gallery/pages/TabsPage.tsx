import { useState } from "react";
import { AnimatedTabs } from "../../components";
import type { TabItem } from "../../model";
import { GallerySection } from "../GallerySection";

const saleTabs: TabItem[] = [
  { title: "All Sales", value: "all" },
  { title: "Pending Payment", value: "pending" },
  { title: "Awaiting Shipment", value: "awaiting" },
  { title: "Shipped", value: "shipped" },
];

export function TabsPage() {
  const [active, setActive] = useState("pending");
  return (
    <div className="space-y-10">
      <GallerySection id="tabs-uncontrolled" title="Tabs keeping their own selection">
        <AnimatedTabs tabs={saleTabs} />
      </GallerySection>
      <GallerySection id="tabs-controlled" title="Tabs driven by their owner">
        <AnimatedTabs tabs={saleTabs} activeTab={active} setActiveTab={setActive} />
        <p className="text-sm text-text-secondary" data-id="tabs-controlled-value">
          {active}
        </p>
      </GallerySection>
      <GallerySection id="tabs-narrow" title="Tabs wider than their row">
        <div className="w-64">
          <AnimatedTabs tabs={saleTabs} />
        </div>
      </GallerySection>
      <GallerySection id="tabs-empty" title="No tabs">
        <AnimatedTabs tabs={[]} />
      </GallerySection>
    </div>
  );
}
