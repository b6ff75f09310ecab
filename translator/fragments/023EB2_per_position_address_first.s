; per position: the address from the first or the second side's table
        org     $023EB0
        filler  2                      ; 023EB0 the code starts at 023EB2
        tst.b   206(a4)                ; 023EB2
        bne.s   $023EF2                ; 023EB6
        cmpi.b  #9, $2844(a5)          ; 023EB8
        beq.s   $023EF2                ; 023EBE
        cmpi.b  #10, $2844(a5)         ; 023EC0
        beq.s   $023EF2                ; 023EC6
        lea     $76A4C.l, a1           ; 023EC8
        move.w  d2, d3                 ; 023ECE
        add.w   d3, d3                 ; 023ED0
        move.w  (a1,d3.w), d0          ; 023ED2
        swap    d0                     ; 023ED6
        tst.w   d2                     ; 023ED8
        bne.s   $023EE2                ; 023EDA
        move.w  #$00A0, d0             ; 023EDC
        bra.s   $023EE6                ; 023EE0
        move.w  #$00B0, d0             ; 023EE2
        bsr.w   $023F96                ; 023EE6
        filler  8                      ; 023EEA
        cmpi.b  #9, $2855(a5)          ; 023EF2
        beq.w   $023F94                ; 023EF8
        cmpi.b  #10, $2855(a5)         ; 023EFC
        beq.w   $023F94                ; 023F02
        lea     $76A50.l, a1           ; 023F06
        move.w  d2, d3                 ; 023F0C
        add.w   d3, d3                 ; 023F0E
        move.w  (a1,d3.w), d0          ; 023F10
        swap    d0                     ; 023F14
        tst.w   d2                     ; 023F16
        bne.s   $023F20                ; 023F18
        move.w  #$00C0, d0             ; 023F1A
        bra.s   $023F24                ; 023F1E
        move.w  #$00D0, d0             ; 023F20
        bsr.w   $023F96                ; 023F24
