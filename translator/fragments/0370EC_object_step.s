; Entered two bytes into the speed add before a vertical motion call: the
; words decode as two ORI.B; Z is then clear, so the branch always goes back
; to the frame tail.
        org     $0370EC
        .word   $0018, $4EB9            ; 0370EC ori.b #$B9,(a0)+
        .word   $0000, $2F34            ; 0370F0 ori.b #$34,d0
        bne.w   $035530                 ; 0370F4
