import { palletStatuses, type SelectOption } from "../../../model";

export const statusFilterOptions: SelectOption[] = [
  { value: "ALL", label: "All Statuses" },
  ...palletStatuses.map((status) => ({ value: status, label: status })),
];
