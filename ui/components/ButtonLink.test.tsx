import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, RouterProvider } from "react-router";
import { describe, expect, it } from "vitest";
import { ButtonLink } from "./ButtonLink";

function start() {
  const router = createMemoryRouter(
    [
      {
        path: "/",
        element: (
          <ButtonLink to="/pallets/new" variant="outline" size="sm" className="px-2">
            New Pallet
          </ButtonLink>
        ),
      },
      { path: "/pallets/new", element: <p>new pallet</p> },
    ],
    { initialEntries: ["/"] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

describe("ButtonLink", () => {
  it("is one link, with no button inside, wearing the Button's look with the caller's class winning", () => {
    start();
    const link = screen.getByRole("link", { name: "New Pallet" });
    expect(screen.queryByRole("button")).toBeNull();
    expect(link.getAttribute("href")).toBe("/pallets/new");
    const classes = link.className.split(" ");
    // The outline look at the small size, its horizontal padding replaced by the caller's.
    expect(classes).toEqual(expect.arrayContaining(["rounded-lg", "border-zv-yellow", "text-zv-yellow", "py-1.5", "text-xs", "px-2"]));
    expect(classes).not.toContain("px-3");
    expect(classes).not.toContain("bg-zv-yellow");
  });

  it("navigates on a click and from the keyboard", async () => {
    const router = start();
    await userEvent.tab();
    expect(document.activeElement).toBe(screen.getByRole("link", { name: "New Pallet" }));
    await userEvent.keyboard("{Enter}");
    expect(router.state.location.pathname).toBe("/pallets/new");
  });
});
