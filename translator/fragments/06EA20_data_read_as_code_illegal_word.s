; Program-ROM data after the tables at $06C7A2 and $06CAD4, read as code: two tests of D0.b,
; then an illegal word.
        org     $06EA20
        ori.b   #0, d0                  ; 06EA20
        tst.b   d0                      ; 06EA24
        .word   $4AFC                   ; 06EA26 illegal
