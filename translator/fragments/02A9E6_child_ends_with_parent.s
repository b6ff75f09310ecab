; child: ends itself once the parent sets bit 2 of its byte +226, else follows the parent
        org     $02A9E6
        movea.l 132(a4), a0             ; 02A9E6
        btst    #2, 226(a0)             ; 02A9EA
        bne.w   $02AA02                 ; 02A9F0
        jsr     $0001A864.l             ; 02A9F4
