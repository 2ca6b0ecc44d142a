export function SalesPage() {
  return <div />;
}
