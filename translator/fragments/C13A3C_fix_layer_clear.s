; Fix layer cleared: the command list emptied under its lock, then tile $0020
; into the 1280 cells from VRAM $7000, the watchdog kicked on every cell.
        org     $C13A3C
        addq.b  #1, $AC2(a5)            ; C13A3C list lock
        move.l  #$0010FF00, $ABE(a5)    ; C13A40 list emptied
        lea     $3C0002.l, a1           ; C13A48 VRAM data port
        move.w  #1, 2(a1)               ; C13A4E modulo 1
        move.w  #$20, d0                ; C13A54 blank tile
        move.w  #$7000, -2(a1)          ; C13A58 fix map start
        move.w  #$4FF, d7               ; C13A5E
        move.b  d0, $300001.l           ; C13A62 watchdog
        move.w  d0, (a1)                ; C13A68
        dbf     d7, $C13A62             ; C13A6A
        subq.b  #1, $AC2(a5)            ; C13A6E
        rts                             ; C13A72
