import { expect, type Page } from "../fixtures";

/** The Settings screen at "/settings", once its preferences are shown. */
export class SettingsScreen {
  constructor(readonly page: Page) {}

  async open(openApp: (path: string) => Promise<void>) {
    await openApp("/settings");
    await expect(this.page.getByRole("heading", { level: 1, name: "Settings" })).toBeVisible({ timeout: 20_000 });
  }

  get save() {
    return this.page.getByRole("button", { name: /^(Save Changes|Saving\.\.\.|Saved!)$/ });
  }
  theme(name: "Dark" | "Light") {
    return this.page.getByRole("group", { name: "Theme" }).getByRole("button", { name });
  }
  get category() {
    return this.page.getByRole("combobox", { name: "Default Category" });
  }
  get threshold() {
    return this.page.getByRole("slider", { name: "Auto-Complete Threshold" });
  }
  get notifications() {
    return this.page.getByRole("switch", { name: "Enable Notifications" });
  }
  get currency() {
    return this.page.getByRole("combobox", { name: "Currency" });
  }
}
