import { test, expect } from "./fixtures";
import type { ScreenPage } from "./pages/ScreenPage";

// The content policy the host sends with every page; the host adds no script hashes of its own.
const policy =
  "default-src 'self'; " +
  "connect-src 'self' https://api.tolvane.example https://*.tolvane.example; " +
  "img-src 'self' data: https:; " +
  "style-src 'self' 'unsafe-inline'; " +
  "script-src 'self'";

async function openAndCapture(app: ScreenPage, path: string) {
  const document = app.page.waitForResponse((response) => response.request().resourceType() === "document");
  await app.visit(path);
  return document;
}

test("the entry document loads with the policy and its module script runs under it", async ({ page, app }) => {
  const scripts: string[] = [];
  page.on("response", (response) => {
    if (response.request().resourceType() === "script") scripts.push(response.headers()["content-type"] ?? "");
  });
  const document = await openAndCapture(app, "/");

  expect(document.status()).toBe(200);
  expect(document.headers()["content-type"]).toBe("text/html");
  expect(document.headers()["content-security-policy"]).toBe(policy);
  await expect(page).toHaveTitle("ZelvaStack | Orvanta");
  await expect(page.locator("#root > *").first()).toBeVisible();
  expect(scripts.length).toBeGreaterThan(0);
  expect(new Set(scripts)).toEqual(new Set(["text/javascript"]));
});

test("a deep interface path reloads into the entry document", async ({ page, app, request }) => {
  const entry = await (await request.get(`${process.env.ZV_APP_URL}/`)).text();
  const document = await openAndCapture(app, "/pallets/3/edit");

  expect(document.status()).toBe(200);
  expect(document.headers()["content-type"]).toBe("text/html");
  expect(document.headers()["content-security-policy"]).toBe(policy);
  expect(await document.text()).toBe(entry);
  await expect(page).toHaveURL(/\/pallets\/3\/edit$/);
  await expect(page.locator("#root > *").first()).toBeVisible();
});

test("documents other than pages come without the policy, queries ignored", async ({ request }) => {
  const base = process.env.ZV_APP_URL;
  const entry = await (await request.get(`${base}/`)).text();
  const script = entry.match(/src="(\/assets\/index-[^"]+\.js)"/)?.[1];
  const style = entry.match(/href="(\/assets\/index-[^"]+\.css)"/)?.[1];
  expect(script && style).toBeTruthy();

  const cases: { path: string; type: string; page: boolean }[] = [
    { path: `${script}?x=1`, type: "text/javascript", page: false },
    { path: `${style}#top`, type: "text/css", page: false },
    { path: "/logo-z.jpg", type: "image/jpeg", page: false },
    { path: "/logo-z-32.jpg", type: "image/jpeg", page: false },
    { path: "/logo-z-64.jpg?v=2", type: "image/jpeg", page: false },
    { path: "/logo-z-128.jpg", type: "image/jpeg", page: false },
    { path: "/assets/missing.css", type: "text/html", page: true },
    { path: "/settings/", type: "text/html", page: true },
  ];
  for (const { path, type, page } of cases) {
    const response = await request.get(`${base}${path}`);
    expect(response.status(), path).toBe(200);
    expect(response.headers()["content-type"], path).toBe(type);
    expect(response.headers()["content-security-policy"], path).toBe(page ? policy : undefined);
    if (page) expect(await response.text(), path).toBe(entry);
  }
  const logo = await (await request.get(`${base}/logo-z.jpg`)).body();
  expect([...logo.subarray(0, 3)]).toEqual([0xff, 0xd8, 0xff]);
});
