; Card read verdict: a service failure or a checksum mismatch sets the
; status flag to $FF, a good read clears it (8-byte checksum for play mode 5,
; 14-byte otherwise).
        org     $001D4C
        tst.b   $10FDC6.l               ; 001D4C service status
        bne.w   $001D82                 ; 001D52
        cmpi.b  #5, $2842(a5)           ; 001D56
        beq.s   $001D70                 ; 001D5C
        bsr.w   $001D8A                 ; 001D5E 14-byte checksum
        nop                             ; 001D62
        bne.w   $001D82                 ; 001D64
        move.b  #0, $5AD6(a5)           ; 001D68
        rts                             ; 001D6E
        bsr.w   $001DCE                 ; 001D70 8-byte checksum
        nop                             ; 001D74
        bne.w   $001D82                 ; 001D76
        move.b  #0, $5AD6(a5)           ; 001D7A
        rts                             ; 001D80
        move.b  #$FF, $5AD6(a5)         ; 001D82
        rts                             ; 001D88
