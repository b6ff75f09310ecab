; object parameter bytes read by the set-up at $017796 (lists at $01A56C
; and $01A578); run as code from $01A56C the words are a ladder of
; branches on the flags, each rung ending on an illegal word
        org     $01A56C
        bra.s   $01A57E                 ; 01A56C
        filler  16                      ; 01A56E
        bls.s   $01A590                 ; 01A57E C or Z set
        illegal                         ; 01A580
        filler  14                      ; 01A582
        bne.s   $01A5A2                 ; 01A590 Z clear
        illegal                         ; 01A592
        filler  14                      ; 01A594
        bvs.s   $01A5B4                 ; 01A5A2 V set
        illegal                         ; 01A5A4
        filler  14                      ; 01A5A6
        bmi.s   $01A5C6                 ; 01A5B4 N set
        illegal                         ; 01A5B6
        filler  14                      ; 01A5B8
        bpl.s   $01A5D8                 ; 01A5C6
        illegal                         ; 01A5C8
