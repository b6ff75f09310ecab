; Command-input test: d0 = 1, 2 or 3 for the first of bits 0, 2, 4 of the
; side's command byte 4(a6); none of them: bit 3 of byte 244 set, d0 = 0.
        org     $010B28
        btst    #0, 4(a6)               ; 010B28
        beq.w   $010B36                 ; 010B2E
        moveq   #1, d0                  ; 010B32
        rts                             ; 010B34
        btst    #2, 4(a6)               ; 010B36
        beq.w   $010B44                 ; 010B3C
        moveq   #2, d0                  ; 010B40
        rts                             ; 010B42
        btst    #4, 4(a6)               ; 010B44
        beq.w   $010B52                 ; 010B4A
        moveq   #3, d0                  ; 010B4E
        rts                             ; 010B50
        ori.b   #8, 244(a4)             ; 010B52
        moveq   #0, d0                  ; 010B58
        rts                             ; 010B5A
