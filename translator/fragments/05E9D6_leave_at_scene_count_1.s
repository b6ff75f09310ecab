; sprite state: when the scene count is 1 again, take one off it and end the
; task at its next call; shown every frame through the tail at $05DDEE
        org     $05E9D6
        cmpi.w  #1, $5D2(a5)            ; 05E9D6
        bne.w   $05DDEE                 ; 05E9DC
        move.l  #$00002C2C, (a4)        ; 05E9E0 task free at the next call
        subq.w  #1, $5D2(a5)            ; 05E9E6
        bra.w   $05DDEE                 ; 05E9EA
