// What the wide-screen window shows in this build: a plain black surface, which is also what the
// audience should see while nothing is projected. The wide screen's own renderer replaces it.

import type { PageRole } from './pageRole';

export function BlackOutputPage({ role }: { role: Extract<PageRole, { kind: 'span' }> }) {
  return <div className="fixed inset-0 bg-black" data-role={role.kind} data-output-id="span" />;
}
