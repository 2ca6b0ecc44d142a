import { test as base, expect, type Page } from "@playwright/test";
import { ScreenPage } from "./pages/ScreenPage";

type Fixtures = {
  /** The app served by zelvastack-serve, as whatever screen a path shows. */
  app: ScreenPage;
  /** Opens a path of the dev-only component gallery. */
  openGallery: (path?: string) => Promise<void>;
};

// Every test fails on a console error, an uncaught page error, or a request that leaves the origin.
export const test = base.extend<Fixtures & { guard: void }>({
  guard: [
    async ({ page }, use) => {
      const problems: string[] = [];
      page.on("console", (message) => {
        if (message.type() === "error" || message.type() === "warning") {
          problems.push(`console ${message.type()}: ${message.text()}`);
        }
      });
      page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
      page.on("request", (request) => {
        const url = new URL(request.url());
        if (url.protocol !== "data:" && url.hostname !== "127.0.0.1") problems.push(`outside request: ${request.url()}`);
      });
      await use();
      expect(problems, "console errors, page errors and outside requests").toEqual([]);
    },
    { auto: true },
  ],
  app: async ({ page }, use) => {
    await use(new ScreenPage(page));
  },
  openGallery: async ({ page }, use) => {
    await use(async (path = "/") => {
      await page.goto(`${process.env.ZV_GALLERY_URL}${path}`);
    });
  },
});

export { expect };
export type { Page };
