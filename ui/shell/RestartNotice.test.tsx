import { act, render, screen, waitFor } from "@testing-library/react";
import { createMemoryRouter, Link, Outlet, RouterProvider } from "react-router";
import { describe, expect, it } from "vitest";
import { restartedText, RestartNotice } from "./RestartNotice";

function renderAt(path: string) {
  const frame = (
    <>
      <RestartNotice />
      <Link to="/items">Items</Link>
      <Outlet />
    </>
  );
  const router = createMemoryRouter([{ path: "/", element: frame, children: [{ path: "sales" }, { path: "items" }] }], {
    initialEntries: [path],
  });
  render(<RouterProvider router={router} />);
  return router;
}

describe("RestartNotice", () => {
  it("tells once that the interface was started again, and takes the query off the address", async () => {
    const router = renderAt("/sales?restarted&tab=open#top");
    await waitFor(() => expect(screen.getByRole("status").textContent).toBe(restartedText));
    expect(router.state.location).toMatchObject({ pathname: "/sales", search: "?tab=open", hash: "#top" });
    expect(router.state.historyAction).toBe("REPLACE");

    act(() => screen.getByRole("link", { name: "Items" }).click());
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("says nothing on an ordinary load", () => {
    const router = renderAt("/sales");
    expect(screen.queryByRole("status")).toBeNull();
    expect(router.state.location.search).toBe("");
  });
});
