; object frame tail at $02FD42 after the animation step: the short hit reaction,
; the two collision lists, the display request
        org     $02FD48
        jsr     $011C16.l               ; 02FD48
        jsr     $00313A.l               ; 02FD4E
        jsr     $003152.l               ; 02FD54
        jmp     $005152.l               ; 02FD5A
