export function ReportsPage() {
  return <div />;
}
