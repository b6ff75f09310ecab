; the variant in word +216 restarted
        org     $034DBA
        move.w  216(a4), 114(a4)        ; 034DBA
        move.w  #$FFFF, 120(a4)         ; 034DC0
        jsr     $4D50.l                 ; 034DC6 animation step
