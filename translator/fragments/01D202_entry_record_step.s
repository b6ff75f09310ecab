; step of a panel entry record: the action parameters of its index when the
; side is played or its progress bit is set, one sub-task spawn, then the
; display key by the count and the animation step
        org     $01D202
        cmpi.b  #1, 206(a4)             ; 01D202 entry index
        bne.w   $01D25E                 ; 01D208
; entry index 1
        move.b  368(a4), d0             ; 01D20C
        btst    d0, $27EE(a5)           ; 01D210 side played
        bne.s   $01D232                 ; 01D214
        addq.b  #2, d0                  ; 01D216
        btst    d0, $670F(a5)           ; 01D218 progress bit
        beq.s   $01D254                 ; 01D21C
        bsr.w   $01D302                 ; 01D21E parameters of index 1
        tst.b   208(a4)                 ; 01D222
        bne.s   $01D230                 ; 01D226
        bsr.w   $01D472                 ; 01D228 sub-task
        addq.b  #1, 208(a4)             ; 01D22C
        bra.s   $01D24C                 ; 01D230
        cmpi.b  #1, 2(a3)               ; 01D232
        bcs.s   $01D24C                 ; 01D238
        bsr.w   $01D302                 ; 01D23A parameters of index 1
        tst.b   208(a4)                 ; 01D23E
        bne.s   $01D24C                 ; 01D242
        bsr.w   $01D472                 ; 01D244 sub-task
        addq.b  #1, 208(a4)             ; 01D248
        cmpi.b  #1, 2(a3)               ; 01D24C
        beq.s   $01D2B0                 ; 01D252
        move.w  216(a4), 44(a4)         ; 01D254 own display key
        bra.w   $01D46A                 ; 01D25A
; entry index 2
        move.b  368(a4), d0             ; 01D25E
        btst    d0, $27EE(a5)           ; 01D262 side played
        bne.s   $01D284                 ; 01D266
        addq.b  #2, d0                  ; 01D268
        btst    d0, $670F(a5)           ; 01D26A progress bit
        beq.s   $01D2A6                 ; 01D26E
        bsr.w   $01D328                 ; 01D270 parameters of index 2
        tst.b   208(a4)                 ; 01D274
        bne.s   $01D282                 ; 01D278
        bsr.w   $01D472                 ; 01D27A sub-task
        addq.b  #1, 208(a4)             ; 01D27E
        bra.s   $01D29E                 ; 01D282
        cmpi.b  #2, 2(a3)               ; 01D284
        bcs.s   $01D29E                 ; 01D28A
        bsr.w   $01D328                 ; 01D28C parameters of index 2
        tst.b   208(a4)                 ; 01D290
        bne.s   $01D29E                 ; 01D294
        bsr.w   $01D472                 ; 01D296 sub-task
        addq.b  #1, 208(a4)             ; 01D29A
        cmpi.b  #2, 2(a3)               ; 01D29E
        beq.s   $01D2B0                 ; 01D2A4
        move.w  216(a4), 44(a4)         ; 01D2A6 own display key
        bra.w   $01D46A                 ; 01D2AC
        move.w  #$0200, 44(a4)          ; 01D2B0 key of the counted entry
        bra.w   $01D46A                 ; 01D2B6
