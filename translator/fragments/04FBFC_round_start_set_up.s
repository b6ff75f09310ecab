; round start: the time set to 60 and its flags cleared, the aux tasks
; stopped, the video and layer set-up called, then the set-up of the current
; setting through the table of sixteen routines at $04FC48
        org     $04FBFC
        move.b  $2838(a5), $2837(a5)    ; 04FBFC
        move.b  #$60, $2836(a5)         ; 04FC02 time_remaining
        clr.b   $2839(a5)               ; 04FC08 time_flags
        bclr    #0, $2785(a5)           ; 04FC0C
        bclr    #3, $2785(a5)           ; 04FC12
        bclr    #4, $283A(a5)           ; 04FC18
        jsr     $6C70.w                 ; 04FC1E aux tasks stopped
        jsr     $30E2.w                 ; 04FC22 video set-up
        jsr     $23B2.w                 ; 04FC26
        clr.l   $6846(a5)               ; 04FC2A
        clr.l   $684A(a5)               ; 04FC2E
        move.b  $27E8(a5), d0           ; 04FC32 setting_index
        andi.w  #$000F, d0              ; 04FC36
        add.w   d0, d0                  ; 04FC3A
        add.w   d0, d0                  ; 04FC3C
        lea     $04FC48(pc), a0         ; 04FC3E
        movea.l (a0,d0.w), a0           ; 04FC42
        jmp     (a0)                    ; 04FC46
