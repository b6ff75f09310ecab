; frame event: spawn the task $02482C once; otherwise wait for the animation hold
        org     $013CE2
        bclr    #7, 125(a4)             ; 013CE2
        beq.w   $013D06                 ; 013CE8
        lea     $0002482C.l, a0         ; 013CEC
        move.w  #$50FF, d0              ; 013CF2
        jsr     $00002BB8.l             ; 013CF6
