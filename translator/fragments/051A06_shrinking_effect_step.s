; shrinking effect: the growth long, the scale byte lowered by 3, the shared live count
        org     $051A06
        move.l  #$00051A0C, (a4)        ; 051A06
        addi.l  #$5000, 212(a4)         ; 051A0C
        cmpi.w  #63, 212(a4)            ; 051A14
        bls.s   $051A22                 ; 051A1A
        move.w  #63, 212(a4)            ; 051A1C
        subq.b  #3, 46(a4)              ; 051A22
        bcc.s   $051A30                 ; 051A26
        subq.b  #1, $3180(a5)           ; 051A28
        jmp     $2C2C.w                 ; 051A2C
        tst.w   $3180(a5)               ; 051A30
        bpl.s   $051A50                 ; 051A34
        tst.b   198(a4)                 ; 051A36
        bpl.s   $051A4C                 ; 051A3A
        move.w  #$14, d0                ; 051A3C
        jsr     $6AA8.w                 ; 051A40
        move.w  #$056B, d0              ; 051A44
        jsr     $6AA8.w                 ; 051A48
        jmp     $2C2C.w                 ; 051A4C
        jsr     $5152.w                 ; 051A50
