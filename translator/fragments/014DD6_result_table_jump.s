; jump through the table at $014DE0 by D0
        org     $014DD6
        add.w   d0, d0                  ; 014DD6
        add.w   d0, d0                  ; 014DD8
        movea.l $014DE0(pc,d0.w), a0    ; 014DDA
        jmp     (a0)                    ; 014DDE
