/*
 * Adapts one ExportJob to each exporter's own calling form: each function copies the job fields
 * that writer reads into its options or members, calls it, and hands its Status back unchanged.
 */
#include "export/ExportJob.h"

#include "export/GeologAscii.h"
#include "export/GeologDat.h"
#include "export/PpdmExport.h"
#include "export/SqlScript.h"
#include "export/Synopsis.h"
#include "export/XmlExport.h"

namespace zel {

Status exportSynopsis(const ExportJob& job) {
    return WriteSynopsis(job.session, job.recordsFolder);
}

Status exportLas(const ExportJob& job) {
    LasExportOptions o;
    o.version = job.lasVersion;
    o.stepRow = job.lasStepRow;
    o.file = job.lasFile;
    o.curves = job.curves;
    return CreateLAS(job.session, o);
}

Status exportPpdm(const ExportJob& job) {
    clsExportPPDM ppdm;
    // The UWI is the header field as stored, not cleaned; the writer itself finds the well's files
    // from the data path.
    ppdm.UWI = std::string(job.session.header.Uwi.rawView());
    ppdm.Drive = job.destination;
    return ppdm.ExportWell(job.session.dataPath.string());
}

Status exportGeologAscii(const ExportJob& job) {
    clsExportGeologASCII asc;
    asc.units = job.unitsWord;
    asc.UWI = std::string(job.session.header.Uwi.rawView());
    asc.Drive = job.destination;
    return asc.ExportWell(job.session.dataPath.string());
}

Status exportGeologDat(const ExportJob& job) {
    clsExportGeologDAT dat;
    dat.Well = job.session.dataPath.string();
    dat.Outfile = job.destination / "WELL.DAT";
    // The curve state is copied here, before CreateDATFile, which reads it for the curve tracks
    // and its depth-range check.
    dat.setCurveEntries(job.session, job.curves);
    return dat.CreateDATFile();
}

Status exportSqlScript(const ExportJob& job) {
    // The clock is read at the call, so the script carries the time of this export.
    return CreateScript(job.session.dataPath, job.destination / "sql.ddl", job.session.curveExtensions,
                        job.curves, job.clock.now());
}

Status exportXml(const ExportJob& job) {
    return CreateXML(job.session, job.curves, job.destination / "Well.XML");
}

} // namespace zel
