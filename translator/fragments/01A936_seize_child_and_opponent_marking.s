; the seizing child hangs on A4; the opponent gets reaction bytes 2 and 16,
; A4 as its holder and swaps its handler with the saved one
        org     $01A936
        move.l  a4, 132(a1)             ; 01A936
        movea.l 182(a4), a0             ; 01A93A
        move.b  #2, 172(a0)             ; 01A93E
        move.b  #16, 173(a0)            ; 01A944
        move.l  a4, 178(a0)             ; 01A94A
        move.l  (a0), d0                ; 01A94E
        move.l  174(a0), (a0)           ; 01A950
        move.l  d0, 174(a0)             ; 01A954
        bset    #5, $283B(a5)           ; 01A958
        rts                             ; 01A95E
