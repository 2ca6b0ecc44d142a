import { useReducer, type ChangeEvent } from "react";
import { Button, CardContent, Field, Glyph, LoadingSpinner, PageHeader, Select } from "../../components";
import { BorderBeam } from "../../effects";
import { useDocumentTitle, useSampleLoad, useScreenTimer } from "../../lib";
import { categoryOptions, type AppSettings } from "../../model";
import { AboutBox } from "./AboutBox";
import { ApiBox } from "./ApiBox";
import { screenSamples } from "./samples";
import { NotificationSwitch } from "./NotificationSwitch";
import { pressSave } from "./saveSequence";
import { SettingsSection } from "./SettingsSection";
import { currencyOptions, initialState, isCategory, isCurrency, reduce, saveLabel, settingChanged } from "./state";
import { ThemeChoice } from "./ThemeChoice";
import { ThresholdSlider } from "./ThresholdSlider";

/** A list box's change handler that hands on only the values `accepts` knows. */
function onChosen<T extends string>(accepts: (value: string) => value is T, use: (value: T) => void) {
  return (event: ChangeEvent<HTMLSelectElement>) => {
    const { value } = event.target;
    if (accepts(value)) use(value);
  };
}

export function SettingsPage() {
  const [state, dispatch] = useReducer(reduce, initialState);
  useDocumentTitle("Settings");
  const after = useScreenTimer();
  const { loading } = useSampleLoad(screenSamples, (take) => dispatch({ type: "loaded", ...take() }));
  const { settings } = state;
  const set = <K extends keyof AppSettings>(field: K) => (value: AppSettings[K]) => dispatch(settingChanged(field, value));

  if (loading || settings === null) return <LoadingSpinner />;

  const label = saveLabel(state);
  return (
    <div className="max-w-4xl space-y-6">
      <PageHeader
        title="Settings"
        description="Manage your preferences and configuration"
        actions={
          <Button variant="primary" disabled={state.saving} onClick={() => pressSave(state, after, dispatch)}>
            {label === "Saved!" && <Glyph name="check" className="mr-2 size-4" />}
            {label === "Save Changes" && <Glyph name="save" className="mr-2 size-4" />}
            {label}
          </Button>
        }
      />

      <SettingsSection title="Appearance" glyph="palette" index={0}>
        <CardContent>
          <Field
            label="Theme"
            look="secondary"
            labelClassName="mb-3"
            hint="Note: Light theme coming soon. Currently only dark theme is supported."
          >
            <ThemeChoice theme={settings.theme} onChoose={set("theme")} />
          </Field>
        </CardContent>
      </SettingsSection>

      <SettingsSection title="Pallet Defaults" glyph="package" index={1}>
        <CardContent className="space-y-6">
          <Field label="Default Category" look="secondary">
            <Select
              options={categoryOptions}
              value={settings.defaultCategory}
              onChange={onChosen(isCategory, set("defaultCategory"))}
            />
          </Field>
          <Field
            label="Auto-Complete Threshold"
            look="secondary"
            hint="Suggest completing the pallet when it reaches this many items"
          >
            <ThresholdSlider value={settings.autoCompleteThreshold} onChange={set("autoCompleteThreshold")} />
          </Field>
        </CardContent>
      </SettingsSection>

      <SettingsSection title="Notifications" glyph="bell" index={2}>
        <CardContent>
          <Field label="Enable Notifications" look="switch" hint="Receive alerts for sales, shipments, and more">
            <NotificationSwitch
              on={settings.showNotifications}
              onToggle={() => dispatch(settingChanged("showNotifications", !settings.showNotifications))}
            />
          </Field>
        </CardContent>
      </SettingsSection>

      <SettingsSection title="Regional Settings" glyph="settings" index={3}>
        <CardContent>
          <Field label="Currency">
            <Select
              options={currencyOptions}
              value={settings.currency}
              onChange={onChosen(isCurrency, set("currency"))}
            />
          </Field>
        </CardContent>
      </SettingsSection>

      <SettingsSection
        title="API Configuration"
        glyph="settings"
        index={4}
        overlay={<BorderBeam size={200} duration={12} colorTo="green" />}
      >
        <CardContent>
          <ApiBox />
        </CardContent>
      </SettingsSection>

      <SettingsSection title="About ZelvaStack" index={5}>
        <CardContent>
          <AboutBox />
        </CardContent>
      </SettingsSection>
    </div>
  );
}
