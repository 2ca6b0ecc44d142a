import type { Locator } from "@playwright/test";
import { expect, test, type Page } from "./fixtures";
import { colourDistance, computed, pixels, rgba, tiltAngles } from "./gallery-helpers";
import { animationTimings, topEdgeDepth } from "../probes";

test.beforeEach(async ({ openGallery }) => {
  await openGallery("/effects");
});

test.describe("TiltCard", () => {
  test("no tilt with the pointer on the centre; 6 degrees at the right edge of a 300 px card", async ({ page }) => {
    const card = page.locator("[data-slot='tilt-card']");
    const box = (await card.boundingBox())!;
    expect(box.width).toBe(300);

    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForTimeout(300);
    const centre = await tiltAngles(card);
    expect(centre.aboutY).toBeCloseTo(0, 2);
    expect(centre.aboutX).toBeCloseTo(0, 2);

    // The last pixel column inside the card.
    await page.mouse.move(box.x + box.width - 1, box.y + box.height / 2);
    await expect.poll(async () => (await tiltAngles(card)).aboutY).toBeCloseTo(6, 1);
    expect((await tiltAngles(card)).aboutX).toBeCloseTo(0, 2);
  });

  test("the top edge of a 200 px card moves away by 4 degrees, and the card rests when left", async ({ page }) => {
    const card = page.locator("[data-slot='tilt-card']");
    const box = (await card.boundingBox())!;
    expect(box.height).toBe(200);

    await page.mouse.move(box.x + box.width / 2, box.y + 1);
    await expect.poll(async () => (await tiltAngles(card)).aboutX).toBeCloseTo(4, 1);
    // Away from the viewer: the top edge's depth becomes negative.
    const topDepth = await card.evaluate(topEdgeDepth);
    expect(topDepth).toBeLessThan(0);

    await page.mouse.move(box.x + box.width + 100, box.y + box.height + 100);
    await expect.poll(async () => (await computed(card, ["transform"])).transform).toBe("matrix(1, 0, 0, 1, 0, 0)");
  });

  test("a layer with translateZ 30 rises while hovered and settles back after", async ({ page }) => {
    const card = page.locator("[data-slot='tilt-card']");
    const layer = page.getByTestId("tilt-layer");
    const depth = () => layer.evaluate((element) => new DOMMatrix(getComputedStyle(element).transform).m43);
    expect(await depth()).toBe(0);

    const box = (await card.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await expect.poll(depth).toBe(30);

    await page.mouse.move(box.x + box.width + 100, box.y);
    await expect.poll(depth).toBe(0);
  });
});

test.describe("SpotlightCard", () => {
  test("fades in centred on the pointer, follows it, and fades out where it left", async ({ page }) => {
    const card = page.getByTestId("spotlight-card");
    const light = card.locator("[data-slot='spotlight']");
    const box = (await card.boundingBox())!;
    const opacity = async () => Number((await computed(light, ["opacity"])).opacity);
    const centre = async () => (await computed(light, ["background-image"]))["background-image"];
    expect(await opacity()).toBe(0);

    // Cross from the right edge to the left.
    const y = Math.round(box.height / 2);
    await page.mouse.move(box.x + box.width + 20, box.y + y);
    await page.mouse.move(box.x + box.width - 5, box.y + y);
    await expect.poll(opacity).toBe(1);
    expect(await centre()).toContain(`radial-gradient(600px at ${box.width - 5}px ${y}px`);

    await page.mouse.move(box.x + 100, box.y + y, { steps: 5 });
    await expect.poll(centre).toContain(`at 100px ${y}px`);

    await page.mouse.move(box.x + 2, box.y + y);
    await page.mouse.move(box.x - 30, box.y + y);
    await expect.poll(opacity).toBe(0);
    expect(await centre()).toContain(`at 2px ${y}px`);
  });

  test("tints the card around the pointer only while hovered", async ({ page }) => {
    const card = page.getByTestId("spotlight-card");
    const box = (await card.boundingBox())!;
    const surface = await rgba(page, "#171717");
    const inside = { x: 300, y: 120 };
    expect(colourDistance((await pixels(page, card)).at(inside.x, inside.y), surface)).toBeLessThanOrEqual(1);

    await page.mouse.move(box.x + inside.x, box.y + inside.y);
    await expect.poll(async () => Number((await computed(card.locator("[data-slot='spotlight']"), ["opacity"])).opacity)).toBe(1);
    const lit = (await pixels(page, card)).at(inside.x, inside.y);
    // zv-yellow at 15 % over #171717.
    expect(colourDistance(lit, [56, 49, 22])).toBeLessThanOrEqual(3);
  });
});

const HOST_RADIUS = 12;

/** Whether a pixel lies inside the host's rounded corners (away from their anti-aliased rim). */
function insideHost(x: number, y: number, width: number, height: number) {
  const cx = Math.min(Math.max(x + 0.5, HOST_RADIUS), width - HOST_RADIUS);
  const cy = Math.min(Math.max(y + 0.5, HOST_RADIUS), height - HOST_RADIUS);
  return Math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= HOST_RADIUS - 1;
}

/** Pixels of a beam host that differ from the card surface, over three moments of the beam's run. */
async function litPixels(page: Page, host: Locator) {
  const surface = await rgba(page, "#171717");
  const lit: { x: number; y: number; fromEdge: number; inCorner: boolean }[] = [];
  for (let sample = 0; sample < 3; sample += 1) {
    const shot = await pixels(page, host);
    for (let y = 0; y < shot.height; y += 1) {
      for (let x = 0; x < shot.width; x += 1) {
        if (!insideHost(x, y, shot.width, shot.height) || colourDistance(shot.at(x, y), surface) <= 1) continue;
        const fromEdge = Math.min(x, y, shot.width - 1 - x, shot.height - 1 - y);
        const inCorner =
          (x < HOST_RADIUS || x >= shot.width - HOST_RADIUS) && (y < HOST_RADIUS || y >= shot.height - HOST_RADIUS);
        lit.push({ x, y, fromEdge, inCorner });
      }
    }
    await page.waitForTimeout(400);
  }
  return lit;
}

test.describe("BorderBeam", () => {
  test("runs on the animation clock: one infinite circuit per duration, in 20 steps a second", async ({ page }) => {
    const spot = page.getByTestId("beam-wide").locator("[data-slot='border-beam'] > *");
    const timing = await spot.evaluate(animationTimings);
    expect(timing).toEqual([{ name: "border-beam", duration: 5000, iterations: Infinity, easing: "steps(100)", playState: "running" }]);
  });

  test("draws only inside its band along the edge", async ({ page }) => {
    test.slow();
    const lit = await litPixels(page, page.getByTestId("beam-wide"));
    expect(lit.length).toBeGreaterThan(0);
    // Outside the rounded corners the band is exact: nothing lit 4 px or more from the edge.
    expect(lit.filter(({ fromEdge, inCorner }) => !inCorner && fromEdge >= 4)).toEqual([]);
  });

  test("with borderWidth 0 draws nothing", async ({ page }) => {
    test.slow();
    expect(await litPixels(page, page.getByTestId("beam-none"))).toEqual([]);
  });
});
