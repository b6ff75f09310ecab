; mode tests before the animate-and-display step
        org     $02422C
        filler  2                      ; 02422C the code starts at 02422E
        tst.b   $2785(a5)              ; 02422E
        bpl.s   $024236                ; 024232
        rts                            ; 024234
        btst    #0, $2785(a5)          ; 024236
        beq.s   $024240                ; 02423C
        rts                            ; 02423E
        btst    #2, $283A(a5)          ; 024240
        beq.s   $024252                ; 024246
        cmpi.b  #5, $27E8(a5)          ; 024248
        bne.s   $024252                ; 02424E
        rts                            ; 024250
        bra.w   $023686                ; 024252
