// What the operator is told about schedule files, and the console lines of each failure.

export const MESSAGES = {
  tooLarge: 'O arquivo é grande demais (limite de 20 MB).',
  corrupt: 'O arquivo .hinv está corrompido ou incompleto.',
  invalidFormat: 'Formato de arquivo .hinv inválido.',
  invalidStructure: 'Estrutura de programação inválida no arquivo .hinv.',
  newerVersion: 'Este arquivo .hinv é de uma versão mais nova do HinovaPro.',
  readFailed: 'Não foi possível ler o arquivo.',
  saveFailed: 'Não foi possível salvar a programação.',
  saved: 'Programação salva',
  exported: 'Programação exportada',
  imported: 'Programação importada',
  missingMedia: 'Mídias não encontradas: ',
} as const;

export const LOGS = {
  export: 'Erro ao exportar programação:',
  silent: 'Erro ao salvar silenciosamente:',
  portable: 'Erro ao salvar projeto de programação portátil:',
  portableDone: 'Projeto de programação portátil salvo com sucesso em:',
  defaultPath: 'Erro ao gerar caminho padrão para salvamento:',
  saved: 'Programação salva localmente com sucesso em:',
  saveFailed: 'Falha ao salvar a programação no caminho local:',
  import: 'Erro ao importar programação:',
  parse: 'Erro ao fazer parse do arquivo .hinv:',
  folders: 'Estrutura de diretórios do HinovaPro garantida em:',
  foldersFailed: 'Erro ao garantir estrutura de pastas local:',
} as const;

/** "A programação “X” deste computador foi alterada depois deste arquivo. …" */
export function replaceNewerQuestion(name: string): string {
  return `A programação “${name}” deste computador foi alterada depois deste arquivo. Substituir pela versão do arquivo?`;
}

export function copyingMediaMessage(done: number, total: number): string {
  return `Copiando mídias (${done} de ${total})…`;
}
