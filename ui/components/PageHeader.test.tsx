import { render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { describe, expect, it } from "vitest";
import { PageHeader } from "./PageHeader";

describe("PageHeader", () => {
  it("leads back to the path given, holds the badge beside the title and draws an element line as it is", () => {
    render(
      <MemoryRouter>
        <PageHeader
          back="/pallets"
          backName="Back to Pallets"
          title="Mixed Electronics #042"
          badge={<span>Building</span>}
          description={<div>3 items</div>}
        />
      </MemoryRouter>,
    );
    expect(screen.getByRole("link", { name: "Back to Pallets" }).getAttribute("href")).toBe("/pallets");
    const title = screen.getByRole("heading", { level: 1, name: "Mixed Electronics #042" });
    expect(title.nextElementSibling?.textContent).toBe("Building");
    expect(screen.getByText("3 items").closest("p")).toBeNull();
  });

  it("puts a text description in a paragraph and draws no back link unless asked", () => {
    render(<PageHeader title="Pallets" description="Build and manage outbound pallets" />);
    expect(screen.getByText("Build and manage outbound pallets").tagName).toBe("P");
    expect(screen.queryByRole("link")).toBeNull();
  });
});
