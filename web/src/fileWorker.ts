// The worker of a file read (FileReads): its own instance of the core reads the file handed to it part
// by part, so that the file is never whole outside the core's memory, and answers with what the core
// read, its arrays transferred.
import { type DataFileReader, type ReadAnswer, isFailure, startCore } from './core';
import type { ReadRequest, WorkerOrder, WorkerReport } from './fileReads';

const partBytes = 8 * 2 ** 20;

const report = (message: WorkerReport, transfer: Transferable[] = []) => self.postMessage(message, { transfer });

self.onmessage = async ({ data: { module, file, request } }: MessageEvent<WorkerOrder>) => {
  const core = await startCore(Promise.resolve(module));
  const answer = await readFile(new core.DataFileReader(), file, request).catch(failureOf);
  report({ answer }, transferablesOf(answer));
};

// A file the browser cannot read (moved or changed since it was picked) raises a DOMException; the
// core's failures are Errors with its Japanese message.
function failureOf(error: unknown): ReadAnswer {
  if (error instanceof DOMException) return { error: 'ファイルを読めませんでした。もう一度選んでください。' };
  return { error: error instanceof Error ? error.message : String(error) };
}

async function readFile(reader: DataFileReader, file: Blob, request: ReadRequest): Promise<ReadAnswer> {
  const room = reader.reserve(file.size);
  if (isFailure(room)) return room;
  for (let start = 0; start < file.size; start += partBytes) {
    reader.append(new Uint8Array(await file.slice(start, start + partBytes).arrayBuffer()));
    report({ read: Math.min(start + partBytes, file.size) });
  }
  return request.kind === 'data' ? reader.read(request.column) : reader.readLesson(request.name);
}

function transferablesOf(answer: ReadAnswer): Transferable[] {
  const sets =
    'data' in answer
      ? [answer.data]
      : 'lesson' in answer
        ? [answer.lesson.first.data, answer.lesson.compared?.data]
        : [];
  return sets.flatMap((data) =>
    data ? [data.values, data.keptIndices, data.keptEnds, data.keptChars].map((array) => array.buffer) : [],
  );
}
