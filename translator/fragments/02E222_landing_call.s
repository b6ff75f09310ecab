; in the air the frame tail at $02D980, landed the landing call
        org     $02E222
        bne.w   $02D980                 ; 02E222
        jsr     $00010C04.l             ; 02E226
