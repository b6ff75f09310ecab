; the parent's step counted up; the parent's attribute copied ($8A for 0) until it is $FF, a wait
; for the parent's step 4, the copy again, then a 3-frame wait and the call of $020A14
        org     $020A58
        movea.l 132(a4), a0             ; 020A58
        addq.b  #1, 209(a0)             ; 020A5C
        move.l  #$00020A66, (a4)        ; 020A60
        move.l  #$00020A6C, (a4)        ; 020A66
        movea.l 132(a4), a0             ; 020A6C
        move.b  58(a0), d0              ; 020A70
        cmpi.b  #$FF, d0                ; 020A74
        beq.s   $020A8A                 ; 020A78
        tst.b   d0                      ; 020A7A
        bne.s   $020A82                 ; 020A7C
        move.b  #$8A, d0                ; 020A7E
        move.b  d0, 58(a4)              ; 020A82
        bra.w   $021500                 ; 020A86
        move.b  #$8A, 58(a4)            ; 020A8A
        move.l  #$00020A96, (a4)        ; 020A90
        movea.l 132(a4), a0             ; 020A96
        cmpi.b  #4, 209(a0)             ; 020A9A
        bne.w   $021500                 ; 020AA0
        move.l  #$00020AAA, (a4)        ; 020AA4
        movea.l 132(a4), a0             ; 020AAA
        move.b  58(a0), d0              ; 020AAE
        cmpi.b  #$FF, d0                ; 020AB2
        beq.s   $020AC8                 ; 020AB6
        tst.b   d0                      ; 020AB8
        bne.s   $020AC0                 ; 020ABA
        move.b  #$8A, d0                ; 020ABC
        move.b  d0, 58(a4)              ; 020AC0
        bra.w   $021500                 ; 020AC4
        move.b  #$8A, 58(a4)            ; 020AC8
        move.w  #2, 210(a4)             ; 020ACE
        move.l  #$00020ADA, (a4)        ; 020AD4
        subq.w  #1, 210(a4)             ; 020ADA
        bpl.w   $021500                 ; 020ADE
        move.l  #$00020AE8, (a4)        ; 020AE2
        bsr.w   $020A14                 ; 020AE8
