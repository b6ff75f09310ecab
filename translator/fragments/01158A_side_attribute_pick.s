; side attribute pick of a side record: the low byte of the action and the
; palette group from the side's set-up block, at the index its count selects
; (index 0 outside the play mode with bit 0 set)
        org     $01158A
        lea     $2843(a5), a0           ; 01158A first side's block
        btst    #0, 368(a4)             ; 01158E
        beq.s   $01159A                 ; 011594
        lea     $2854(a5), a0           ; 011596 second side's block
        moveq   #0, d0                  ; 01159A
        btst    #0, $2842(a5)           ; 01159C
        beq.s   $0115B4                 ; 0115A2
        move.b  2(a0), d0               ; 0115A4 count
        cmpi.b  #2, d0                  ; 0115A8
        bls.s   $0115B0                 ; 0115AC
        moveq   #2, d0                  ; 0115AE
        move.b  9(a0,d0.w), d0          ; 0115B0 index for the count
        addq.w  #3, d0                  ; 0115B4
        move.b  0(a0,d0.w), 113(a4)     ; 0115B6
        move.b  3(a0,d0.w), 218(a4)     ; 0115BC
        rts                             ; 0115C2
