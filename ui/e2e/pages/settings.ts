import type { Locator } from "@playwright/test";
import { screens } from "../../probes";
import { ScreenPage } from "./ScreenPage";

/** The Settings screen at "/settings", once its preferences are shown. */
export class SettingsPage extends ScreenPage {
  override readonly path = screens.Settings.path;
  override readonly title = screens.Settings.title;

  get save(): Locator {
    return this.page.getByRole("button", { name: /^(Save Changes|Saving\.\.\.|Saved!)$/ });
  }
  theme(name: "Dark" | "Light"): Locator {
    return this.page.getByRole("group", { name: "Theme" }).getByRole("button", { name });
  }
  get category(): Locator {
    return this.page.getByRole("combobox", { name: "Default Category" });
  }
  get threshold(): Locator {
    return this.page.getByRole("slider", { name: "Auto-Complete Threshold" });
  }
  get notifications(): Locator {
    return this.page.getByRole("switch", { name: "Enable Notifications" });
  }
  get currency(): Locator {
    return this.page.getByRole("combobox", { name: "Currency" });
  }
  /** The pulsing dot of the API box's connection line. */
  get connectionDot(): Locator {
    return this.part("connection-dot");
  }
}
