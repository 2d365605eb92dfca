# Builds the asset generator into $(BUILD) (make -f generator.mk ROOT=... BUILD=...):
# every .cpp here, in art/ (the drawing toolkit) and in illustrations/ (one file
# per scene, which registers its own drawings), each compiled once until it
# or a header it includes changes.
TOOLS := $(ROOT)/assets/tools
SOURCES := $(filter-out $(TOOLS)/name_check_main.cpp,$(wildcard $(TOOLS)/*.cpp)) \
           $(wildcard $(TOOLS)/art/*.cpp) $(wildcard $(TOOLS)/illustrations/*.cpp)
OBJECTS := $(patsubst $(TOOLS)/%.cpp,$(BUILD)/obj/%.o,$(SOURCES))
CXXFLAGS := -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Werror -I$(ROOT) \
            $(shell pkg-config --cflags cairo cairo-ft freetype2)
LIBS := $(shell pkg-config --libs cairo cairo-ft freetype2)

$(BUILD)/asset_generator: $(OBJECTS)
	g++ $(OBJECTS) $(LIBS) -o $@

$(BUILD)/obj/%.o: $(TOOLS)/%.cpp
	@mkdir -p $(dir $@)
	g++ $(CXXFLAGS) -MMD -MP -c $< -o $@

-include $(OBJECTS:.o=.d)
