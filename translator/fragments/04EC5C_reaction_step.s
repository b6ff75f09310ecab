; reaction step: the hit test each frame; a hit with bit 6 of +212 set
; calls $014856 and goes on at $02BF18, else the frame tail
        org     $04EC5C
        jsr     $01AF72.l               ; 04EC5C
        beq.w   $04E0C0                 ; 04EC62 frame tail
        btst    #6, 212(a4)             ; 04EC66
        beq.w   $04E0C0                 ; 04EC6C frame tail
        jsr     $014856.l               ; 04EC70
        jmp     $02BF18.l               ; 04EC76
