# The survival figures of the summary as R's survival package gives them, for the data sets of tuleles_adatok.csv.
# Rscript tuleles_r.R tuleles_adatok.csv tuleles_r.csv           writes the figures (Eset;Sor;Statisztika;Ertek)
# Rscript tuleles_r.R tuleles_adatok.csv tuleles_r.csv --ellenorzes  checks that the file holds them (to 1e-12)
# An empty Ertek is R's NA. Where a band has no width or no edges (a share of 1 or 0), the summary gives the exact
# binomial interval of all the row's runs, and so does this.
suppressPackageStartupMessages(library(survival))
args <- commandArgs(trailingOnly = TRUE)
adat <- read.csv(args[1], sep = ";", colClasses = c(Eset = "character", Vege = "character"))
sorok <- list()
ki <- function(eset, sor, nev, ertek) {
  sorok[[length(sorok) + 1]] <<- data.frame(Eset = eset, Sor = sor, Statisztika = nev, Ertek = ertek)
}
# The times of the summary: 10, 100, ... below MaxT, and MaxT.
idopontok <- function(maxt) {
  t <- 10; ki <- c()
  repeat {
    ido <- min(t, maxt); ki <- c(ki, ido)
    if (ido == maxt) break
    t <- if (t > maxt %/% 10) maxt else t * 10
  }
  ki
}
# A band where it has width; the exact binomial one of all n runs at a share of 1 or 0.
sav <- function(p, also, felso, n) {
  if (p == 1) return(c(binom.test(n, n)$conf.int[1], 1))
  if (p == 0) return(c(0, binom.test(0, n)$conf.int[2]))
  c(also, felso)
}
for (eset in unique(adat$Eset)) {
  d <- adat[adat$Eset == eset, ]
  d$Halt <- d$Vege != "maxT"
  d$Ok <- factor(d$Vege, levels = c("maxT", "ragadozok", "zsakmany"))
  maxt <- d$MaxT[1]
  elso <- min(d$Sor)
  for (s in sort(unique(d$Sor))) {
    r <- d[d$Sor == s, ]
    n <- nrow(r)
    km <- survfit(Surv(T, Halt) ~ 1, data = r, conf.type = "log-log")
    q <- quantile(km, c(0.25, 0.5, 0.75))
    nevek <- c("TAlsoKvartilis", "TMedian", "TFelsoKvartilis")
    for (k in 1:3) {
      ki(eset, s, paste0(nevek[k], "KM"), q$quantile[k])
      ki(eset, s, paste0(nevek[k], "KMAlso"), q$lower[k])
      ki(eset, s, paste0(nevek[k], "KMFelso"), q$upper[k])
      ki(eset, s, nevek[k], quantile(r$T, c(0.25, 0.5, 0.75)[k], type = 7, names = FALSE))
    }
    for (ok in c("ragadozok", "zsakmany")) {
      db <- sum(r$Vege == ok)
      nev <- if (ok == "ragadozok") "RagadozokKihaltakArany" else "ZsakmanyKihaltArany"
      ci <- binom.test(db, n)$conf.int
      ki(eset, s, nev, db / n); ki(eset, s, paste0(nev, "Also"), ci[1]); ki(eset, s, paste0(nev, "Felso"), ci[2])
    }
    aj <- if (any(r$Halt)) survfit(Surv(T, Ok) ~ 1, data = r) else NULL
    # The summary's times, and in the small sets every end time too (the curves' every step).
    idok <- sort(unique(c(idopontok(maxt), if (nrow(d) <= 60) r$T)))
    for (t in idok) {
      utotag <- paste0("@", format(t, scientific = FALSE))
      i <- sum(km$time <= t)
      p <- if (i == 0) 1 else km$surv[i]
      b <- sav(p, km$lower[max(i, 1)], km$upper[max(i, 1)], n)
      ki(eset, s, paste0("Tuleles", utotag), p)
      ki(eset, s, paste0("TulelesAlso", utotag), b[1]); ki(eset, s, paste0("TulelesFelso", utotag), b[2])
      for (ok in c("ragadozok", "zsakmany")) {
        nev <- if (ok == "ragadozok") "RagadozokCIF" else "ZsakmanyCIF"
        j <- if (is.null(aj)) 0 else sum(aj$time <= t)
        oszlop <- if (is.null(aj)) NA else match(ok, aj$states)
        p <- if (j == 0 || is.na(oszlop)) 0 else aj$pstate[j, oszlop]
        if (abs(p - 1) < 1e-12) p <- 1  # every run died this way: R's sum may end a rounding off 1
        b <- if (p %in% c(0, 1)) sav(p, NA, NA, n) else c(aj$lower[j, oszlop], aj$upper[j, oszlop])
        ki(eset, s, paste0(nev, utotag), p)
        ki(eset, s, paste0(nev, "Also", utotag), b[1]); ki(eset, s, paste0(nev, "Felso", utotag), b[2])
      }
    }
    # The log-rank tests: against the first row, and on the first row across all rows. No test (NA) where fewer
    # than two rows had deaths expected.
    teszt <- function(resz) {
      sd <- suppressWarnings(survdiff(Surv(T, Halt) ~ factor(Sor), data = resz))
      szf <- sum(sd$exp > 0) - 1
      if (szf < 1) c(NA, max(szf, 0), NA) else c(sd$chisq, szf, pchisq(sd$chisq, szf, lower.tail = FALSE))
    }
    if (s == elso) {
      if (length(unique(d$Sor)) > 1) {
        t <- teszt(d)
        ki(eset, s, "LogRangMindChi2", t[1]); ki(eset, s, "LogRangMindSzf", t[2]); ki(eset, s, "LogRangMindP", t[3])
      }
    } else {
      t <- teszt(d[d$Sor %in% c(elso, s), ])
      ki(eset, s, "LogRangChi2", t[1]); ki(eset, s, "LogRangP", t[3])
    }
  }
}
abra <- do.call(rbind, sorok)
if (length(args) > 2 && args[3] == "--ellenorzes") {
  tarolt <- read.csv(args[2], sep = ";", colClasses = c(Eset = "character"))
  egyutt <- merge(abra, tarolt, by = c("Eset", "Sor", "Statisztika"), all = TRUE)
  hibas <- with(egyutt, is.na(Ertek.x) != is.na(Ertek.y) | (!is.na(Ertek.x) & !is.na(Ertek.y) & abs(Ertek.x - Ertek.y) > 1e-12))
  if (any(hibas)) {
    print(egyutt[hibas, ])
    quit(status = 1)
  }
  cat(nrow(egyutt), "figures agree\n")
} else {
  abra$Ertek <- ifelse(is.na(abra$Ertek), "", sprintf("%.17g", abra$Ertek))
  write.table(abra, args[2], sep = ";", quote = FALSE, row.names = FALSE, eol = "\n")
}
