; The game's saved data block into its slot of backup RAM: the slot's area
; from the table at $D00126, backup RAM unlocked, one watchdog kick a byte.
        org     $00A1D4
        moveq   #0, d0                  ; 00A1D4
        move.b  $D00108.l, d0           ; 00A1D6 slot number
        add.w   d0, d0                  ; 00A1DC
        add.w   d0, d0                  ; 00A1DE
        lea     $D00126.l, a2           ; 00A1E0 slot table
        lea     0(a2,d0.w), a2          ; 00A1E6
        move.b  d0, $3A001D.l           ; 00A1EA backup RAM unlocked
        moveq   #0, d0                  ; 00A1F0
        move.w  (a2), d0                ; 00A1F2
        ror.w   #4, d0                  ; 00A1F4
        addi.l  #$00D00320, d0          ; 00A1F6 data areas
        movea.l d0, a0                  ; 00A1FC
        movea.l $010E.w, a1             ; 00A1FE data block
        moveq   #0, d0                  ; 00A202
        move.w  $0112.w, d0             ; 00A204 its length
        movea.l a1, a3                  ; 00A208
        adda.l  d0, a3                  ; 00A20A
copy:
        move.b  d0, $300001.l           ; 00A20C watchdog
        move.b  (a1)+, (a0)+            ; 00A212
        cmpa.l  a3, a1                  ; 00A214
        bcs.s   copy                    ; 00A216
        rts                             ; 00A218
