; scene watcher: auxiliary tasks 0 and 1 started, the backdrop white, then the
; waiting handler's first test of its signal byte
        org     $00BB68
        moveq   #0, d0                  ; 00BB68
        lea     $00DAC2(pc), a0         ; 00BB6A
        jsr     $6B08.w                 ; 00BB6E auxiliary task start
        moveq   #1, d0                  ; 00BB72
        lea     $00DAFC(pc), a0         ; 00BB74
        jsr     $6B08.w                 ; 00BB78 auxiliary task start
        move.w  #$7FFF, $5930(a5)       ; 00BB7C backdrop colour
        move.l  #$0000BB8C, (a4)        ; 00BB82
        clr.w   210(a4)                 ; 00BB88
        tst.b   210(a4)                 ; 00BB8C signal byte
        bne.s   $00BB94                 ; 00BB90
        rts                             ; 00BB92
