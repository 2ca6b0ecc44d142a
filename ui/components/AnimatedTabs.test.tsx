import { screen } from "@testing-library/react";
import { renderWithMotion } from "../testing";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";
import type { TabItem } from "../model";
import { AnimatedTabs } from "./AnimatedTabs";

const tabs: TabItem[] = [
  { title: "All Sales", value: "all" },
  { title: "Pending Payment", value: "pending" },
  { title: "Shipped", value: "shipped" },
];

const selected = () => screen.getAllByRole("tab").filter((tab) => tab.getAttribute("aria-selected") === "true");
const highlights = () => document.querySelectorAll("[data-slot='tab-highlight']");

describe("AnimatedTabs keeping its own selection", () => {
  it("starts at the first tab and moves its one highlight on clicks", async () => {
    const onChange = vi.fn();
    renderWithMotion(<AnimatedTabs tabs={tabs} setActiveTab={onChange} />);
    expect(selected().map((tab) => tab.textContent)).toEqual(["All Sales"]);

    await userEvent.click(screen.getByRole("tab", { name: "Shipped" }));
    expect(selected().map((tab) => tab.textContent)).toEqual(["Shipped"]);
    expect(highlights()).toHaveLength(1);
    expect(screen.getByRole("tab", { name: "Shipped" }).contains(highlights()[0])).toBe(true);
    expect(onChange).toHaveBeenCalledWith("shipped");
  });

  it("changes nothing on a click on the active tab", async () => {
    const onChange = vi.fn();
    renderWithMotion(<AnimatedTabs tabs={tabs} setActiveTab={onChange} />);
    await userEvent.click(screen.getByRole("tab", { name: "All Sales" }));
    expect(selected().map((tab) => tab.textContent)).toEqual(["All Sales"]);
    expect(onChange).not.toHaveBeenCalled();
  });

  it("draws an empty row for an empty list", () => {
    renderWithMotion(<AnimatedTabs tabs={[]} />);
    expect(screen.getByRole("tablist").children).toHaveLength(0);
    expect(highlights()).toHaveLength(0);
  });
});

describe("AnimatedTabs driven by its owner", () => {
  it("shows the owner's tab and only reports clicks", async () => {
    const setActiveTab = vi.fn();
    renderWithMotion(<AnimatedTabs tabs={tabs} activeTab="pending" setActiveTab={setActiveTab} />);
    expect(selected().map((tab) => tab.textContent)).toEqual(["Pending Payment"]);

    await userEvent.click(screen.getByRole("tab", { name: "Shipped" }));
    expect(setActiveTab).toHaveBeenCalledWith("shipped");
    expect(selected().map((tab) => tab.textContent)).toEqual(["Pending Payment"]);
  });

  it("follows the owner when it takes the reported tab", async () => {
    function Owner() {
      const [active, setActive] = useState("pending");
      return <AnimatedTabs tabs={tabs} activeTab={active} setActiveTab={setActive} />;
    }
    renderWithMotion(<Owner />);
    await userEvent.click(screen.getByRole("tab", { name: "All Sales" }));
    expect(selected().map((tab) => tab.textContent)).toEqual(["All Sales"]);
  });

  it("does not report a click on the active tab", async () => {
    const setActiveTab = vi.fn();
    renderWithMotion(<AnimatedTabs tabs={tabs} activeTab="pending" setActiveTab={setActiveTab} />);
    await userEvent.click(screen.getByRole("tab", { name: "Pending Payment" }));
    expect(setActiveTab).not.toHaveBeenCalled();
  });
});
