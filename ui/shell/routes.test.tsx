import type { ReactElement } from "react";
import { act, render, screen } from "@testing-library/react";
import { createMemoryRouter, matchRoutes, RouterProvider } from "react-router";
import { describe, expect, it, vi } from "vitest";
import {
  BuildPalletPage,
  DashboardPage,
  ItemsPage,
  PalletsPage,
  ReportsPage,
  SalesPage,
  SettingsPage,
} from "../screens";
import { AppLayout } from "./AppLayout";
import { routes } from "./routes";

// Screens that count clicks, so a test can see whether a screen kept its state.
vi.mock("../screens", async (importOriginal) => {
  const { useState } = await import("react");
  const { useParams } = await import("react-router");
  const counter = (name: string) =>
    function Counter() {
      const [clicks, setClicks] = useState(0);
      return <button onClick={() => setClicks(clicks + 1)}>{name} {clicks}</button>;
    };
  return {
    ...(await importOriginal<typeof import("../screens")>()),
    PalletsPage: counter("pallets"),
    ItemsPage: counter("items"),
    BuildPalletPage: function BuildPalletPage() {
      const [clicks, setClicks] = useState(0);
      const { palletId = "none" } = useParams();
      return <button onClick={() => setClicks(clicks + 1)}>build {palletId} {clicks}</button>;
    },
  };
});

function resolve(path: string) {
  const matches = matchRoutes(routes, path) ?? [];
  const last = matches.at(-1);
  return {
    layout: matches.some((match) => (match.route.element as ReactElement | null)?.type === AppLayout),
    screen: (last?.route.element as ReactElement | null)?.type,
    params: last?.params ?? {},
  };
}

describe("route table", () => {
  it.each([
    ["/", DashboardPage, undefined],
    ["/pallets", PalletsPage, undefined],
    ["/pallets/3", PalletsPage, "3"],
    ["/pallets/3/edit", PalletsPage, "3"],
    ["/pallets/new", PalletsPage, "new"],
    ["/pallets/", PalletsPage, undefined],
    ["/build", BuildPalletPage, undefined],
    ["/build/6", BuildPalletPage, "6"],
    ["/build/ZV%2D1", BuildPalletPage, "ZV-1"],
    ["/items", ItemsPage, undefined],
    ["/sales", SalesPage, undefined],
    ["/reports", ReportsPage, undefined],
    ["/settings", SettingsPage, undefined],
  ])("%s shows its screen inside the layout", (path, expected, palletId) => {
    const { layout, screen: shown, params } = resolve(path);
    expect(layout).toBe(true);
    expect(shown).toBe(expected);
    expect(params.palletId).toBe(palletId);
  });

  it.each(["/dashboard", "/pallets/3/delete", "/pallets/3/edit/more", "/build/6/edit", "/item", "/settings/x", "/index.html"])(
    "%s matches no screen and no layout",
    (path) => {
      const { layout, screen: shown } = resolve(path);
      expect(layout).toBe(false);
      expect(shown).toBeUndefined();
    },
  );
});

describe("screen lifetime", () => {
  function start(path: string) {
    const router = createMemoryRouter(routes, { initialEntries: [path] });
    const { container } = render(<RouterProvider router={router} />);
    const go = (to: string) => act(() => router.navigate(to));
    return { go, container };
  }

  it("keeps the Pallets screen across its own paths and discards it on leaving", async () => {
    const { go } = start("/pallets");
    act(() => screen.getByText("pallets 0").click());
    act(() => screen.getByText("pallets 1").click());
    await go("/pallets/3");
    await go("/pallets/3/edit");
    await go("/pallets/new");
    screen.getByText("pallets 2");
    await go("/items");
    screen.getByText("items 0");
    await go("/pallets");
    screen.getByText("pallets 0");
  });

  it("keeps the Build Pallet screen while its pallet changes", async () => {
    const { go } = start("/build/6");
    act(() => screen.getByText("build 6 0").click());
    await go("/build");
    screen.getByText("build none 1");
    await go("/build/7");
    screen.getByText("build 7 1");
    await go("/pallets");
    await go("/build/7");
    screen.getByText("build 7 0");
  });

  it("draws nothing at all for an unmatched path", () => {
    const { container } = start("/nowhere");
    expect(container.innerHTML).toBe("");
  });
});
