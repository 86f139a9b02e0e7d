// What an output window (a projector) or the wide-screen window shows in this build: a plain
// black surface, which is also what the audience should see while nothing is projected. It
// draws no slides yet; the output windows' renderer replaces this page.

import type { PageRole } from './pageRole';

export function BlackOutputPage({ role }: { role: Extract<PageRole, { kind: 'output' | 'span' }> }) {
  return (
    <div
      className="fixed inset-0 bg-black"
      data-role={role.kind}
      data-output-id={role.kind === 'output' ? role.outputId : 'span'}
    />
  );
}
