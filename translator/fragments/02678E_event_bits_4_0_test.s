; event test: bit 4 or bit 0 of byte +244 set clears bits 0-4 and returns 0,
; else returns -1 (bit 0 alone from $026796)
        org     $02678E
        btst    #4, 244(a4)             ; 02678E
        bne.s   $02679E                 ; 026794
        btst    #0, 244(a4)             ; 026796
        beq.s   $0267A8                 ; 02679C
        andi.b  #$E0, 244(a4)           ; 02679E
        moveq   #0, d0                  ; 0267A4
        rts                             ; 0267A6
        moveq   #-1, d0                 ; 0267A8
        rts                             ; 0267AA
