/** The service endpoint: fixed texts, no connection is made. */
export const API_ENDPOINT = "http://127.0.0.1:3016/api";

export function ApiBox() {
  return (
    <div className="space-y-4">
      <div className="flex items-center justify-between rounded-lg border border-border bg-bg-tertiary p-4">
        <div>
          <p className="font-medium text-text-primary">API Endpoint</p>
          <p data-slot="api-endpoint" className="mt-1 font-mono text-sm text-text-muted">
            {API_ENDPOINT}
          </p>
        </div>
        <div className="flex items-center gap-2">
          <span data-slot="connection-dot" className="size-2 animate-pulse rounded-full bg-accent-green" />
          <span className="text-sm text-accent-green">Connected</span>
        </div>
      </div>
      <p className="text-xs text-text-muted">
        The API endpoint is configured in the environment settings. Contact your administrator to change.
      </p>
    </div>
  );
}
