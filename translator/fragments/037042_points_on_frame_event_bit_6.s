; after the table step: no event, or bit 6 of byte +212 clear, back to the frame
; tail; else the points go to the other side
        org     $037042
        beq.w   $035530                 ; 037042
        btst    #6, 212(a4)             ; 037046
        beq.w   $035530                 ; 03704C
        jsr     $000145B2.l             ; 037050
