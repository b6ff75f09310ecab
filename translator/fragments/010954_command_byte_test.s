; command byte $C0 of the side input: byte +238 := 4 (5 with bit 4 of +224),
; action parameter 117, D0 := -1; any other byte: D0 := 0
        org     $010954
        cmpi.b  #$C0, 8(a6)             ; 010954
        bne.w   $010984                 ; 01095A
        move.b  #4, 238(a4)             ; 01095E
        move.w  #117, 114(a4)           ; 010964
        btst    #4, 224(a4)             ; 01096A
        beq.w   $010980                 ; 010970
        move.b  #5, 238(a4)             ; 010974
        move.w  #117, 114(a4)           ; 01097A
        moveq   #-1, d0                 ; 010980
        rts                             ; 010982
        moveq   #0, d0                  ; 010984
        rts                             ; 010986
