import type { SelectOption } from "../../../components";
import { palletCategories, palletStatuses } from "../../../model";

const asOptions = (values: readonly string[]): SelectOption[] => values.map((value) => ({ value, label: value }));

export const categoryOptions = asOptions(palletCategories);
export const statusFilterOptions = [{ value: "ALL", label: "All Statuses" }, ...asOptions(palletStatuses)];
export const categoryFilterOptions = [{ value: "ALL", label: "All Categories" }, ...categoryOptions];
