; bobbing: the count +$D6 down; while it lasts the bob step, then the byte
; script from $050B98 (parent's byte +212 := $FF, base height restored)
        org     $050A9A
        subq.w  #1, 214(a4)             ; 050A9A
        bpl.w   $050B6C                 ; 050A9E bob step
        move.l  #$00050AC2, (a4)        ; 050AA2
        movea.l 132(a4), a0             ; 050AA8 parent
        st      212(a0)                 ; 050AAC
        move.l  #$00050B98, 198(a4)     ; 050AB0
        clr.w   210(a4)                 ; 050AB8
        move.w  194(a4), 28(a4)         ; 050ABC
